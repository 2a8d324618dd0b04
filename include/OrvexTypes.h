#pragma once
// Types of the exported signatures.
#include "OrvexInt64.h"
#include "orvexcomponent_export.h"
