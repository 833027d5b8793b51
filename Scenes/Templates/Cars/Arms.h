/*
 * Declares the templates for rockets and mines, the player's or a rival's.
 */
#pragma once

#include "Engine/Scene/Node.h"

Template RocketTemplate(bool isRival);
Template MineTemplate(bool isRival);
