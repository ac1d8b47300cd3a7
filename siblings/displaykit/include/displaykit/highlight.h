#ifndef DISPLAYKIT_HIGHLIGHT_H
#define DISPLAYKIT_HIGHLIGHT_H
/* How the views draw entities highlighted in a multiple selection: thickened
 * (the default) or with the highlight line pattern instead. The setting is
 * one value of the process; the views draw with it once it is applied. */
#include "displaykit/displaykit.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Non-zero while the line pattern replaces thickening. */
DISPLAYKIT_API int DisplayKit_GetOverrideHighlightLinePattern(void);
DISPLAYKIT_API void DisplayKit_SetOverrideHighlightLinePattern(int override);
/* Non-zero: the views take the setting now; zero: they go back to
 * thickening whatever the setting. */
DISPLAYKIT_API void DisplayKit_OverrideHighlightLinePattern(int apply);
/* Non-zero while the views draw highlights with the line pattern. */
DISPLAYKIT_API int DisplayKit_HighlightLinePatternShown(void);

#ifdef __cplusplus
}
#endif

#endif
