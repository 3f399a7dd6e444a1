#include "cash_ui/cash_ports.h"

#include "cash_ui/bar/hint_panel.h"
#include "game/port.h"
#include "services/port.h"

namespace {

class ForServices : public ServicesPort {
    void ShowToast(std::string_view text) override { Toast(text); }
};

class ForGame : public GamePort {
    void ShowToast(std::string_view text) override { Toast(text); }
};

}  // namespace

ServicesPort& CashServicesPort() {
    static ForServices port;
    return port;
}

GamePort& CashGamePort() {
    static ForGame port;
    return port;
}
