/*
 * Pairs each client start with a modal wait: connecting starts the client first and then waits,
 * while disconnecting starts it only after the wait ended with 1.
 */
#include "online/vpn_connection.h"

#include "online/core/vpn_client.h"
#include "online/vpn_wait_dialogs.h"

#include <QWidget>

int VPN_Connect(QWidget* frame) {
    if (VPN_Client_Start(VPN_COMMAND_CONNECT) == 0) return VPN_NOT_STARTED;
    if (frame) frame->update();
    return VPN_Connect_Wait(frame) == 1 ? VPN_CONNECTED : VPN_NO_NETWORK;
}

int VPN_Disconnect() {
    if (VPN_Client_Find() == 0) return 0;
    if (VPN_Disconnect_Wait() != 1) return 0;
    return VPN_Client_Start(VPN_COMMAND_DISCONNECT);
}
