/*
 * Keeps a pointer to the connected port, which starts at a plain GamePort so that Get is valid
 * before Connect.
 */
#include "game/port.h"

#include "services/chat/hongbao_config_data.h"

namespace {

GamePort unconnected;
GamePort* connected = &unconnected;

}  // namespace

GamePort& GamePort::Get() {
    return *connected;
}

void GamePort::Connect(GamePort& port) {
    connected = &port;
}

bool IsKitInUse() {
    return GamePort::Get().IsCashOn() && HongBaoConfigData::GetIsOpenHongbao();
}
