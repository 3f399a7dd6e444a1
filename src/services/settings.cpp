/*
 * Holds the process's one settings object, made on the first `Get`.
 */
#include "services/settings.h"

ServiceSettings& ServiceSettings::Get() {
    static ServiceSettings settings;
    return settings;
}
