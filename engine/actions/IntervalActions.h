#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Vec2.h"

namespace engine {

/// Does nothing for its duration (a pause inside a sequence).
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    void update(float) override {}
    DelayTime* clone() const override;
};

/// Moves the node by a vector over the duration.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override;

protected:
    explicit MoveBy(const Vec2& delta) : m_delta(delta) {}
    /// Makes this a move to `position`: the vector is taken from wherever the node is when it starts.
    void aimAt(const Vec2& position)
    {
        m_endPosition = position;
        m_toPosition = true;
    }

    Vec2 m_delta;
    Vec2 m_startPosition;
    Vec2 m_endPosition;
    bool m_toPosition = false;
};

/// Moves the node to a position over the duration.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    MoveTo* clone() const override;

protected:
    explicit MoveTo(const Vec2& position) : MoveBy(Vec2{}) { aimAt(position); }
};

/// Moves the node by a vector in a number of parabolic jumps of the given height.
class JumpBy : public MoveBy {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    void update(float t) override;
    JumpBy* clone() const override;

protected:
    JumpBy(const Vec2& delta, float height, int jumps) : MoveBy(delta), m_height(height), m_jumps(jumps) {}

    float m_height = 0.0f;
    int m_jumps = 1;
};

/// Jumps the node to a position.
class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    JumpTo* clone() const override;

protected:
    JumpTo(const Vec2& position, float height, int jumps) : JumpBy(Vec2{}, height, jumps) { aimAt(position); }
};

/// Rotates the node by an angle in degrees (clockwise positive).
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float deltaAngle);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override;

protected:
    explicit RotateBy(float deltaAngle) : m_deltaAngle(deltaAngle) {}

    float m_startAngle = 0.0f;
    float m_deltaAngle = 0.0f;
};

/// Rotates the node to an angle in degrees, the short way round.
class RotateTo : public RotateBy {
public:
    static RotateTo* create(float duration, float angle);
    void startWithTarget(Node* target) override;
    RotateTo* clone() const override;

protected:
    explicit RotateTo(float angle) : RotateBy(0.0f), m_endAngle(angle) {}

    float m_endAngle = 0.0f;
};

/// Scales the node to a uniform or a per-axis scale.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override;

protected:
    ScaleTo(float scaleX, float scaleY) : m_endX(scaleX), m_endY(scaleY) {}

    float m_startX = 1.0f, m_startY = 1.0f;
    float m_endX = 1.0f, m_endY = 1.0f;
    float m_deltaX = 0.0f, m_deltaY = 0.0f;
};

/// Changes the node's opacity to a value over the duration.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, GLubyte opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override;

protected:
    explicit FadeTo(GLubyte opacity) : m_toOpacity(opacity) {}

    GLubyte m_toOpacity = 255;
    GLubyte m_fromOpacity = 255;
};

/// Fades to fully opaque.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;

protected:
    FadeIn() : FadeTo(255) {}
};

/// Fades to fully transparent.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;

protected:
    FadeOut() : FadeTo(0) {}
};

/// Turns the node about its vertical axis (kept as Node::getOrbitAngle for the renderer): the angle goes from
/// angleZ to angleZ + deltaAngleZ. The camera's radius and x angles are taken as callers give them, but a flat
/// picture seen head-on does not change with them, so they are not kept.
class OrbitCamera : public ActionInterval {
public:
    static OrbitCamera* create(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                               float angleX, float deltaAngleX);
    void update(float t) override;
    OrbitCamera* clone() const override;

protected:
    OrbitCamera(float angleZ, float deltaAngleZ) : m_angleZ(angleZ), m_deltaAngleZ(deltaAngleZ) {}

    float m_angleZ = 0.0f, m_deltaAngleZ = 0.0f;
};

} // namespace engine
