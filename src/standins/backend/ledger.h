#pragma once

#include <filesystem>
#include <vector>

#include "engine/platform/date_time.h"

struct Payout {
    int tierType = 0;
    DateTime time;
};

/// What the reward server remembers of its one player, kept in the data folder. A damaged file is kept
/// aside and the ledger starts empty.
class Ledger {
public:
    explicit Ledger(const std::filesystem::path& dataFolder);

    /// Oldest first.
    const std::vector<Payout>& Payouts() const { return _payouts; }
    bool HasPaid(int tierType) const;
    /// False, and nothing is recorded, when the ledger cannot be written.
    bool Record(const Payout& payout);

    /// Notes a visit. Returns the number of days on which there was one.
    int Visit(DateTime today);

private:
    void Load();
    bool Save() const;

    std::filesystem::path _file;
    std::vector<Payout> _payouts;
    DateTime _lastVisit;
    int _daysVisited = 0;
};
