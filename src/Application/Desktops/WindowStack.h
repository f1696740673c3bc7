#pragma once

#include <algorithm>
#include <vector>

/// The order in which windows lie over each other. A new window comes on top.
template <typename Window>
class eWindowStack {
public:
    void add(Window* window) { m_order.push_back(window); }
    void remove(const Window* window) { std::erase(m_order, window); }
    /// Puts a window of the stack on top; the others keep their order.
    void raise(Window* window)
    {
        if (std::erase(m_order, window))
            m_order.push_back(window);
    }
    /// Null when the stack is empty.
    Window* top() const { return m_order.empty() ? nullptr : m_order.back(); }
    /// From the bottom to the top.
    const std::vector<Window*>& bottomToTop() const { return m_order; }
    /// Those for which `keep` holds, from the bottom to the top.
    template <typename Predicate>
    std::vector<Window*> bottomToTop(Predicate keep) const
    {
        std::vector<Window*> windows;
        std::ranges::copy_if(m_order, std::back_inserter(windows), keep);
        return windows;
    }

private:
    std::vector<Window*> m_order;
};
