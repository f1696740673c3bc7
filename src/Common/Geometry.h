#pragma once

struct ePoint {
    int x = 0;
    int y = 0;

    bool operator==(const ePoint&) const = default;
};

struct eSize {
    int width = 0;
    int height = 0;

    bool operator==(const eSize&) const = default;
};

/// Unlike those of wxRect, `right` and `bottom` lie just outside the rectangle.
struct eRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr int right() const { return x + width; }
    constexpr int bottom() const { return y + height; }
    constexpr ePoint centre() const { return {x + width / 2, y + height / 2}; }
    constexpr eSize size() const { return {width, height}; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }

    constexpr bool contains(ePoint point) const
    {
        return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
    }

    bool operator==(const eRect&) const = default;
};
