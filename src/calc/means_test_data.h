// Everything the means test reads from the installation's data files: the folders, the
// figures in force, the look-ups by state, county and household size, the transportation
// rules, the district multipliers and the county and office code lists.
#pragma once

#include "calc/code_lists.h"
#include "calc/district_multipliers.h"
#include "calc/means_test_figures.h"
#include "calc/means_test_folders.h"
#include "calc/means_test_lookups.h"
#include "calc/transportation_rules.h"
