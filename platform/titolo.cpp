/*
 * Writes a one-space window name straight to the X server through xcb, under Qt's own title
 * handling; on another platform, without an X11 connection, or before the window has a native
 * handle, it changes nothing.
 */
#include "platform/titolo.h"

#include <QGuiApplication>
#include <QWidget>
#include <xcb/xcb.h>

namespace {
// Interns the atom by name, waiting for the reply; XCB_ATOM_NONE when no reply comes.
xcb_atom_t Atomo(xcb_connection_t* c, const char* nome)
{
    const auto richiesta = xcb_intern_atom(c, 0, static_cast<std::uint16_t>(qstrlen(nome)), nome);
    xcb_intern_atom_reply_t* risposta = xcb_intern_atom_reply(c, richiesta, nullptr);
    const xcb_atom_t atomo = risposta ? risposta->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(risposta);
    return atomo;
}
} // namespace

void MostraTitoloVuoto(QWidget* finestra)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c || !finestra->windowHandle())
        return;
    const auto id = static_cast<xcb_window_t>(finestra->winId());
    // Looked up on the first call only and kept for the rest of the run.
    static const xcb_atom_t nomeNet = Atomo(c, "_NET_WM_NAME");
    static const xcb_atom_t utf8 = Atomo(c, "UTF8_STRING");
    // One blank: a window manager puts a placeholder of its own in place of an empty name
    // (openbox: "Unnamed Window").
    static constexpr char bianco[] = " ";
    // Both the UTF-8 EWMH name and the older WM_NAME are set, each as one 8-bit byte, without the
    // terminating NUL.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, nomeNet, utf8, 8, 1, bianco);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 1, bianco);
    // Sends the queued requests now rather than at xcb's next write.
    xcb_flush(c);
}
