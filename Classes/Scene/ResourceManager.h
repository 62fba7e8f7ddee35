#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace Bramblewick {

/// Sets the file search paths so that every data file is found by its bare name.
class ResourceManager : public engine::Ref {
public:
    static const std::string Root;
    static const std::string Audio;
    static const std::string Image;
    static const std::string Animation;
    static const std::string Config;
    static const std::string Localization;
    static const std::string Layout;
    static const std::string Font;
    static const std::string SFX;

    /// The one instance, created on first use.
    static ResourceManager* sharedInstance();
    /// Drops the instance, if any.
    static void purgeInstance();

    /// Replaces the engine's search paths with the root and the eight folders; always true.
    virtual bool init();

    std::string getResourceRelativePath(const std::string& name) const;
};

} // namespace Bramblewick
