#pragma once

#include <exception>
#include <string>
#include <typeinfo>

#include "Engine/Core/Assets.h"

class Component;

std::string TypeName(const std::type_info& type);
void ReportFault(const Component& culprit, const std::exception& error);

/// Runs one callback of game code. An error in it is logged and ends that callback only; a bad asset ends the game.
void Guarded(const Component& culprit, auto&& callback) {
    try {
        callback();
    } catch (const AssetError&) {
        throw;
    } catch (const std::exception& error) {
        ReportFault(culprit, error);
    }
}
