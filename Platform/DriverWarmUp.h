#pragma once

#include <future>

struct _XDisplay;

/// Loading the OpenGL driver takes most of the time that opening the window does, and needs nothing of SDL. Asked for
/// over a connection of its own to the X display, it loads while SDL starts, and SDL then finds it loaded.
class DriverWarmUp {
public:
    /// Does nothing without an X display, or without the X and OpenGL libraries.
    DriverWarmUp();
    ~DriverWarmUp();
    DriverWarmUp(const DriverWarmUp&) = delete;
    DriverWarmUp& operator=(const DriverWarmUp&) = delete;

    /// Waits for the driver, and lets the connection go. The driver stays for as long as SDL's connection uses it.
    void Finish();

private:
    void* x11 = nullptr;
    void* openGl = nullptr;
    std::future<_XDisplay*> connection;
};
