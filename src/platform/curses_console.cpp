#include "platform/curses_console.h"
