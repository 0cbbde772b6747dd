#pragma once
// The probability functions shared by the analyses.
#include "stats/fatal_exit.h"
#include "stats/fisdis.h"
#include "stats/gausin.h"
#include "stats/studin.h"
#include "stats/studis.h"
