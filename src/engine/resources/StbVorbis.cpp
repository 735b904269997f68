// The one translation unit that compiles the stb Ogg Vorbis decoder; everything else includes
// its declarations only (with STB_VORBIS_HEADER_ONLY). The decoder leaves short macros such as
// L, C and R defined, so nothing else may share this file.
//
// Its allocations go through VorbisHeap, which bounds them and frees what the decoder's error
// paths forget.
#include <stdlib.h>

#include "engine/resources/VorbisHeap.h"

#define malloc(bytes) engine::VorbisHeap::Allocate(bytes)
#define realloc(block, bytes) engine::VorbisHeap::Reallocate(block, bytes)
#define free(block) engine::VorbisHeap::Release(block)

#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-value"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#endif
#include <stb/stb_vorbis.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
