/*
 * Reports the course of a game: its start, its end with result and score, and the moment it
 * becomes interactable.
 */
#pragma once

#include <string>

#include "services/ServicesFwd.h"

namespace Karvel::Scripts::Services::Analytics {

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    virtual void OnGameStarted(const std::string& levelNumber) = 0;
    virtual void OnGameFinished(bool isUserCompleteLevel, float score, const std::string& levelNumber) = 0;
    virtual void OnGameInteractable() = 0;
};

} // namespace Karvel::Scripts::Services::Analytics
