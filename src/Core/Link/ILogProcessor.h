#pragma once

struct eLogFrame;

/// Something that is paced by live data, such as a calibration run.
class eILogProcessor {
public:
    virtual ~eILogProcessor() = default;

    /// Gets the newest frame of each pass of the link in which any arrived.
    virtual void processLogFrame(const eLogFrame& frame) = 0;
};
