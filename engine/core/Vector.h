/*
 * Owning list of reference-counted pointers: each stored slot accounts for one retain, so an
 * object added twice is held twice. Adding retains, removing releases, and moves or swaps pass the
 * references along without touching the counts. Removal first takes the pointer out of the storage
 * and only then releases it, because a release may run a destructor that reaches back into this
 * list.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

/// A std::vector of Ref-derived pointers that retains what it holds.
template <class T>
class Vector {
public:
    using iterator = typename std::vector<T>::const_iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    Vector() = default;
    Vector(const Vector& other) : m_data(other.m_data) { retainAll(); }
    // The references move with the pointers, so nothing is retained; clearing the source keeps its
    // destructor from releasing them too.
    Vector(Vector&& other) noexcept : m_data(std::move(other.m_data)) { other.m_data.clear(); }
    ~Vector() { clear(); }

    Vector& operator=(const Vector& other)
    {
        if (this != &other) {
            // The new objects are retained before the old ones are released, which happens when
            // the copy, holding the old contents after the swap, leaves scope.
            Vector copy(other);
            swap(copy);
        }
        return *this;
    }
    Vector& operator=(Vector&& other) noexcept
    {
        if (this != &other) {
            clear();
            m_data = std::move(other.m_data);
            other.m_data.clear();
        }
        return *this;
    }

    void swap(Vector& other) noexcept { m_data.swap(other.m_data); }

    void pushBack(T object)
    {
        // Dereferenced at once, so null must not be added.
        object->retain();
        m_data.push_back(object);
    }
    void pushBack(const Vector& other)
    {
        for (T object : other.m_data)
            pushBack(object);
    }
    void insert(size_t index, T object)
    {
        // The index may equal the size, which appends; unlike erase, nothing checks the range
        // here.
        object->retain();
        m_data.insert(m_data.begin() + static_cast<std::ptrdiff_t>(index), object);
    }
    /// Removes the first occurrence; returns whether it was there.
    bool eraseObject(T object)
    {
        auto it = std::find(m_data.begin(), m_data.end(), object);
        if (it == m_data.end())
            return false;
        m_data.erase(it);
        // Gives back just the one reference of the removed slot; further occurrences keep theirs.
        object->release();
        return true;
    }
    void erase(size_t index)
    {
        // at() throws std::out_of_range for a bad index, before anything has changed.
        T object = m_data.at(index);
        m_data.erase(m_data.begin() + static_cast<std::ptrdiff_t>(index));
        object->release();
    }
    void popBack()
    {
        if (!m_data.empty())
            erase(m_data.size() - 1);
    }
    void clear()
    {
        // Swapping into a local makes the list empty before the first release, so code run by a
        // destructor cannot disturb the loop.
        std::vector<T> old;
        old.swap(m_data);
        for (T object : old)
            object->release();
    }
    void reserve(size_t n) { m_data.reserve(n); }

    size_t size() const { return m_data.size(); }
    bool empty() const { return m_data.empty(); }
    T at(size_t index) const { return m_data.at(index); }
    // Needs a non-empty list, as does back().
    T front() const { return m_data.front(); }
    T back() const { return m_data.back(); }
    bool contains(T object) const { return std::find(m_data.begin(), m_data.end(), object) != m_data.end(); }
    /// Index of the object, or -1.
    std::ptrdiff_t getIndex(T object) const
    {
        auto it = std::find(m_data.begin(), m_data.end(), object);
        return it == m_data.end() ? -1 : it - m_data.begin();
    }

    const_iterator begin() const { return m_data.begin(); }
    const_iterator end() const { return m_data.end(); }
    const std::vector<T>& data() const { return m_data; }

private:
    void retainAll()
    {
        for (T object : m_data)
            object->retain();
    }

    std::vector<T> m_data;
};

} // namespace engine
