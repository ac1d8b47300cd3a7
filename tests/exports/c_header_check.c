/* Compiled as strict C11: the public C header must stay valid C. */
#include <kvaux/kvaux.h>
