#pragma once

#include <stop_token>

#include "engine/net/http.h"

/// Carries out one request on the calling thread. A stop request ends it at once, as a network error.
HttpResponse Transfer(const HttpRequest& request, const std::stop_token& stop);
