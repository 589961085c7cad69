// The web build draws with WebGL 2: OpenGL ES 3.0 stands where the desktop loads OpenGL 3.3.
#pragma once

#include <GLES3/gl3.h>
