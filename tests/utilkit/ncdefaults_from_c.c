/* Compiled as C: the header must stay usable from plain C. */
#include "ncdefaults/ncdefaults.h"

int ncdefaults_init_from_c(void) { return InitNcDefaultsDlgsDLL(); }
