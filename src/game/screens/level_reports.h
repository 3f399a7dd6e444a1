#pragma once

// How a level went, told to the log, the publisher's SDK and the analytics. `number` counts from 1.

void ReportLevelStarted(int number);
void ReportLevelFinished(int number);
void ReportLevelFailed(int number);
