#pragma once

#include <optional>

/// The part of the log that one graph shows, and where the user points in it. Positions count frames.
class eLogView {
public:
    static constexpr int kZoomLevelCount = 24;

    /// Takes the log's length and the graph's width. With `follow` the newest frame stays at the right edge, unless
    /// the view is held.
    void fit(int storedFrames, int width, bool follow);

    int storedFrames() const { return m_storedFrames; }
    int width() const { return m_width; }
    /// While the whole log is shown, the highest level that shows no more than it.
    int zoomIndex() const;
    double pixelsPerFrame() const;
    /// The frames at the left and at the right edge.
    int firstFrame() const;
    int viewEndFrame() const { return m_viewEndFrame; }
    /// The scroll range: the stored frames, but at least 2.
    int frameCount() const;
    double xOf(double position) const { return (position - firstFrame()) * pixelsPerFrame(); }

    /// Reaching the newest frame lets go of a hold.
    void scrollTo(int viewEndFrame);
    void scrollBy(int frames) { scrollTo(m_viewEndFrame + frames); }
    /// Keeps in place what is under the mouse, else the newest frame if it is shown, else the middle. Nothing zooms out
    /// past the whole log.
    void setZoomLevel(int index);
    /// Spreads the log over the width, however long it grows, until the zoom is set. A log shorter than the width at
    /// the closest zoom keeps that zoom.
    void showWholeLog();
    bool showsWholeLog() const { return m_showsWholeLog; }
    /// Holds the view on the selection, so that a live log does not take it back to its end.
    void zoomToSelection();
    /// Stands still while the log grows, until the view is brought back to its newest frame.
    bool isHeld() const { return m_isHeld; }

    /// No value while the mouse is outside the graph.
    std::optional<int> mouseX;
    /// The position under the mouse, if it is over data.
    std::optional<double> cursor() const;

    double markerA = 0;
    double markerB = 0;
    bool hasSelection() const { return markerA != markerB; }
    double selectionStart() const;
    double selectionEnd() const;

    bool operator==(const eLogView&) const = default;

private:
    int visibleFrames() const;
    void clampViewEnd(int viewEndFrame);

    int m_storedFrames = 0;
    int m_width = 0;
    int m_zoomIndex = 4;
    bool m_showsWholeLog = false;
    int m_viewEndFrame = 0;
    bool m_isHeld = false;
};
