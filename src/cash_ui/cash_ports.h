#pragma once

class GamePort;
class ServicesPort;

// How the cash screens answer the layers below them. Both live as long as the process.

ServicesPort& CashServicesPort();
GamePort& CashGamePort();
