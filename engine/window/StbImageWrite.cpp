// The PNG writer's implementation, compiled once here. scripts/lint.sh leaves this file out: the
// analyser follows the library's own code paths and reports in its header.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>
