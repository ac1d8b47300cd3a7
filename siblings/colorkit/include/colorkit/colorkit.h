#ifndef COLORKIT_COLORKIT_H
#define COLORKIT_COLORKIT_H

/* The host's palette and its colour maps, as plain C functions.
   The palette has 2048 entries; the first 64 are the colours the user sees
   and picks from. A colour is packed red in bits 0-7, green in bits 8-15 and
   blue in bits 16-23. The 16-colour palette is derived from the 64 colours
   through the 16-to-64 map; the 64-to-16 map names, for each of the 64
   colours, its stand-in among the 16. */

#include <stdint.h>

#include "colorkit/export.h"

#define COLORKIT_PALETTE_SIZE 2048
#define COLORKIT_PICK_COLORS 64
#define COLORKIT_MAP16_SIZE 16

#ifdef __cplusplus
extern "C" {
#endif

/* Palette entry *index takes the colour; components above 255 count as 255.
   Returns 1, or 0 for a null pointer or an index outside the palette. */
COLORKIT_API int VezezUze_SetColorIndex(const uint16_t* index, const uint16_t* red, const uint16_t* green,
                                        const uint16_t* blue);

/* Red, green and blue of palette entry *index. Returns 1, or 0 (outputs
   untouched) for a null pointer or an index outside the palette. */
COLORKIT_API int VezezUze_GetColor(const uint16_t* index, uint16_t* red, uint16_t* green, uint16_t* blue);

/* Rebuilds the 16-colour palette: colour i is the palette colour that entry i
   of the 16-to-64 map names, black when the entry is not one of the 64. */
COLORKIT_API void VezezUze_Create16Pallette(void);

/* Map entries are stored as given. Setters return 1, or 0 for an index
   outside the map; getters give 0 for such an index. */
COLORKIT_API int VezezUze_SetColorMap16Index(int index, int value);
COLORKIT_API int VezezUze_GetColorMap16Index(int index);
COLORKIT_API int VezezUze_SetColorMap64Index(int index, int value);
COLORKIT_API int VezezUze_GetColorMap64Index(int index);

/* Lets the user pick one of the 64 colours from a grid opened with its
   top-left corner at the screen position (x, y), *index marked as the
   current colour. Arrow keys move, Enter or a click chooses, Escape or a
   click outside cancels. Returns 1 and stores the choice in *index, or 0
   with *index untouched (also when no application window can be shown).
   The three options are accepted for the callers' sake (they pass 1, 1, 3);
   the grid always offers the 64 colours. */
COLORKIT_API int VezezUze_PickColor(uint16_t* index, int x, int y, int option1, int option2, int option3);

#ifdef __cplusplus
}
#endif

#endif
