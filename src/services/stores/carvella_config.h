#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

/// The dividend figures shown on one day of the month.
struct FenhongsData {
    int day = 0;
    float avg = 0;
    float adEarningYesterday = 0;
    float adEarningHistory = 0;
    float fenhongYesterday = 0;
    int fenhongTotal = 0;
    int fenhongToday = 0;
    int fenhongWill = 0;
    /// The ids of the day's winners, joined by commas. Each has a name and the picture "Heads/head<id>".
    std::string mingdan;

    std::vector<std::string> GetMingDan() const;
};

struct NamesData {
    int id = 0;
    std::string name;
};

struct DataConfig {
    std::vector<FenhongsData> fenhongs;
    std::vector<NamesData> names;
};

/// Loads the dividend table when its scene starts. The table outlives the scene.
class CarvellaConfig : public Component {
public:
    std::string _TextAsset = "tables/dividends.json";

    /// The component created last.
    static inline Ref<CarvellaConfig> Inst;
    /// The table as it was read.
    static inline DataConfig _DataConfig;

    // Null for a key that was not loaded. Valid until the next load.
    static const FenhongsData* GetFenhongs(int day);
    static const NamesData* GetNames(int id);
    static int FENHONGS_COUNT();
    static int NAMES_COUNT();

private:
    void OnCreate() override;
    void OnStart() override;
};
