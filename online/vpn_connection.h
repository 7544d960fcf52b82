// The online edition's VPN connection: the outside client started with "connect" and the connect
// wait that tells whether the private network came up, and at exit the disconnect wait followed by
// the client's "disconnect". The client, its arguments and its checks are online/core/vpn_client.h.
// User-interface thread only.
#pragma once

class QWidget;

// Results of VPN_Connect.
constexpr int VPN_CONNECTED = 1;   // the client was started and the private network answered
constexpr int VPN_NOT_STARTED = 0; // no client, a text refused, or the client could not be started
constexpr int VPN_NO_NETWORK = -1; // the client was started but the private network stayed silent

// Starts the client with the VPN user and password of VEQ_Module.VPN (each refusal in its own box),
// repaints `frame` and runs the connect wait owned by it.
int VPN_Connect(QWidget* frame);

// Runs the disconnect wait (no owner: the frame is going), then starts the client with "disconnect":
// 1 when it was started, 0 when no client was found (with its box), the wait was closed or the
// client could not be started.
int VPN_Disconnect();
