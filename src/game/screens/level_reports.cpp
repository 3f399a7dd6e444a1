/*
 * Reports a level's start, finish or failure under one id, so that number 3 becomes "level_3" in
 * each SDK call. Only the start is also passed to TJ here.
 */
#include "game/screens/level_reports.h"

#include "engine/core/log.h"
#include "services/analytics/tj.h"
#include "services/sdk/tj_manager.h"

void ReportLevelStarted(int number) {
    Log::Info("进入第{0}关", number);
    Qm::TjManager::Instance().StartLevel(Format("level_{0}", number));
    TJ::inst().StageEnter();
}

void ReportLevelFinished(int number) {
    Log::Info("完成第{0}关", number);
    Qm::TjManager::Instance().FinishLevel(Format("level_{0}", number), "");
}

void ReportLevelFailed(int number) {
    Log::Info("失败第{0}关", number);
    Qm::TjManager::Instance().FailLevel(Format("level_{0}", number), "");
}
