#pragma once

#include <algorithm>
#include <cassert>
#include <memory>
#include <utility>

/// A growable array with a fixed growth rule. Prefer `std::vector` unless that rule matters.
template <typename T>
class eArray {
public:
    eArray() = default;

    /// Takes the capacity of the source, but not its `growStep`.
    eArray(const eArray& other) : eArray()
    {
        setCapacity(other.m_capacity);
        for (const T& item : other)
            add(item);
    }

    eArray(eArray&& other) noexcept : growStep(other.growStep) { swapItems(other); }

    /// Keeps this array's `growStep`.
    eArray& operator=(eArray other) noexcept
    {
        swapItems(other);
        return *this;
    }

    ~eArray() { clear(); }

    /// Returns the position of the new item.
    int add(T item)
    {
        if (m_count == m_capacity)
            setCapacity(growStep > 0 ? m_count + 1 + growStep : m_count + kFirstCapacity + (m_count + 1) / 2);
        std::construct_at(end(), std::move(item));
        return m_count++;
    }

    /// Items that no longer fit are destroyed.
    void setCapacity(int capacity)
    {
        if (capacity == m_capacity)
            return;
        T* items = capacity != 0 ? std::allocator<T>().allocate(capacity) : nullptr;
        const int kept = std::min(m_count, capacity);
        std::uninitialized_move_n(m_items, kept, items);
        clear();
        m_items = items;
        m_count = kept;
        m_capacity = capacity;
    }

    /// Also releases the storage.
    void clear()
    {
        std::destroy(begin(), end());
        if (m_items)
            std::allocator<T>().deallocate(m_items, m_capacity);
        m_items = nullptr;
        m_count = 0;
        m_capacity = 0;
    }

    /// An absent value gives 0, like the first item: callers use it to fall back on a default.
    int indexOf(const T& value) const
    {
        const T* found = std::find(begin(), end(), value);
        return found == end() ? 0 : static_cast<int>(found - begin());
    }

    int count() const { return m_count; }
    int capacity() const { return m_capacity; }

    T& operator[](int position) { return m_items[checked(position)]; }
    const T& operator[](int position) const { return m_items[checked(position)]; }

    T* begin() { return m_items; }
    T* end() { return m_items + m_count; }
    const T* begin() const { return m_items; }
    const T* end() const { return m_items + m_count; }

    /// The spare slots that growing adds; with 0 the array grows by half.
    int growStep = 0;

private:
    static constexpr int kFirstCapacity = 33;

    int checked(int position) const
    {
        assert(position >= 0 && position < m_count);
        return position;
    }

    void swapItems(eArray& other) noexcept
    {
        std::swap(m_items, other.m_items);
        std::swap(m_count, other.m_count);
        std::swap(m_capacity, other.m_capacity);
    }

    T* m_items = nullptr;
    int m_count = 0;
    int m_capacity = 0;
};
