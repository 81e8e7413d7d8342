// A window that answers the first key typed into it as a completion list does when it
// opens: it gives the keyboard to a second window of its own. When Return or a close
// request ends it, it writes what was typed and how many keys came after that change
// of focus, so that a test sees whether typed keys can fall between a program's
// answer to the first of them and the keys that follow.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <cstdio>
#include <string>

#include <unistd.h>

int main()
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "KeyBurstWitness: no X display\n");
        return 2;
    }
    const int screen = DefaultScreen(display);
    const Window root = RootWindow(display, screen);
    // White, so that it shows drawn as soon as it is mapped.
    const Window typedInto =
        XCreateSimpleWindow(display, root, 0, 0, 320, 120, 0, BlackPixel(display, screen), WhitePixel(display, screen));
    XSetWindowAttributes popup{};
    popup.override_redirect = True;
    popup.background_pixel = WhitePixel(display, screen);
    const Window keyboardTaker = XCreateWindow(display, root, 0, 200, 100, 40, 0, CopyFromParent, InputOutput,
                                               CopyFromParent, CWOverrideRedirect | CWBackPixel, &popup);
    // Named as the tests find a program's windows, before it can be seen.
    const long processId = getpid();
    XChangeProperty(display, typedInto, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&processId), 1);
    Atom closeRequest = XInternAtom(display, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(display, typedInto, &closeRequest, 1);
    XSelectInput(display, typedInto, KeyPressMask);
    XSelectInput(display, keyboardTaker, FocusChangeMask);
    XMapWindow(display, keyboardTaker);
    XMapWindow(display, typedInto);

    std::string typed;
    int keys = 0;
    int keysAfterTheMove = 0;
    bool moved = false;
    const char* endedBy = nullptr;
    while (endedBy == nullptr) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == KeyPress) {
            if (moved)
                ++keysAfterTheMove;
            char text[8];
            KeySym symbol = NoSymbol;
            const int length = XLookupString(&event.xkey, text, sizeof text, &symbol, nullptr);
            if (symbol == XK_Return)
                endedBy = "Return";
            else
                typed.append(text, static_cast<size_t>(length));
            if (keys++ == 0)
                XGrabKeyboard(display, keyboardTaker, False, GrabModeAsync, GrabModeAsync, CurrentTime);
        } else if (event.type == FocusIn && event.xfocus.mode == NotifyGrab) {
            moved = true;
        } else if (event.type == ClientMessage && static_cast<Atom>(event.xclient.data.l[0]) == closeRequest) {
            endedBy = "close";
        }
    }
    std::printf("typed: %s\nkeys after the keyboard moved: %d\nended by: %s\n", typed.c_str(), keysAfterTheMove,
                endedBy);
    XCloseDisplay(display);
    return 0;
}
