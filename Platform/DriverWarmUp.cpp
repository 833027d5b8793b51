#include "Platform/DriverWarmUp.h"

#include <dlfcn.h>

#include <cstdlib>

namespace {

using Display = _XDisplay;

template <class Function>
Function* Find(void* library, const char* name) {
    return reinterpret_cast<Function*>(dlsym(library, name));
}

/// The driver is chosen for a screen of the display, and only a question about that screen's configurations loads it.
Display* AskForConfigurations(void* x11, void* openGl) {
    if (!openGl) return nullptr;
    const auto open = Find<Display*(const char*)>(x11, "XOpenDisplay");
    const auto hasExtension = Find<int(Display*, const char*, int*, int*, int*)>(x11, "XQueryExtension");
    const auto defaultScreen = Find<int(Display*)>(x11, "XDefaultScreen");
    const auto release = Find<int(void*)>(x11, "XFree");
    const auto configurations = Find<void*(Display*, int, int*)>(openGl, "glXGetFBConfigs");
    if (!open || !hasExtension || !defaultScreen || !release || !configurations) return nullptr;
    Display* display = open(nullptr);
    int opcode = 0, event = 0, error = 0, count = 0;
    // Without it the question would be an error, and Xlib ends the process on errors that nobody handles.
    if (display && hasExtension(display, "GLX", &opcode, &event, &error)) {
        if (void* list = configurations(display, defaultScreen(display), &count)) release(list);
    }
    return display;
}

}  // namespace

DriverWarmUp::DriverWarmUp() {
    if (!std::getenv("DISPLAY")) return;
    x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    const auto allowThreads = x11 ? Find<int()>(x11, "XInitThreads") : nullptr;
    // Xlib is used from two threads from here on, and must know before anything else calls it.
    if (!allowThreads || !allowThreads()) return;
    connection = std::async(std::launch::async, [this] {
        openGl = dlopen("libGL.so.1", RTLD_NOW | RTLD_LOCAL);
        return AskForConfigurations(x11, openGl);
    });
}

DriverWarmUp::~DriverWarmUp() {
    // Not before the thread is done with them.
    Finish();
    if (openGl) dlclose(openGl);
    if (x11) dlclose(x11);
}

void DriverWarmUp::Finish() {
    if (!connection.valid()) return;
    Display* display = connection.get();
    if (const auto close = Find<int(Display*)>(x11, "XCloseDisplay"); display && close) close(display);
}
