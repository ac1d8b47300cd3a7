#include <devicekit/devicekit.h>
#include <spnav.h>

// libspnav finds the daemon's socket (SPNAV_SOCKET, else its default path);
// a connection that opens is closed again at once.
int DeviceKit_Is3DxWare_Device_Active(void) {
  if (spnav_open() == -1) return 0;
  spnav_close();
  return 1;
}
