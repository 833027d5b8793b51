#pragma once

/// Holds frames to the display's refresh rate, and takes the jitter out of their lengths. Times are in seconds.
class FramePacer {
public:
    explicit FramePacer(double now) : lastBegin(now), due(now) {}

    /// When the next frame should begin. Where vsync is honoured, that time has already passed.
    /// `refreshRate` is in whole hertz, or 0 when unknown.
    double NextDue(double now, int refreshRate);
    /// The length to give to the frame that begins now. The lengths add up to the time that has really passed.
    float BeginFrame(double now);

private:
    double lastBegin, due;
    double usualLength = 1.0 / 60;
    /// Time that has passed and that no frame has been given yet.
    double owed = 0;
};
