#pragma once

#include "profiles/embedded_file.h"

// The stored pictures of all deliverables, each built in once. A deliverable links only
// those that its own picture set names.
namespace bounce::pictures {

extern const EmbeddedFile randomField240;
extern const EmbeddedFile object9;
extern const EmbeddedFile object15;
extern const EmbeddedFile object3;
extern const EmbeddedFile white200;
extern const EmbeddedFile black200;
extern const EmbeddedFile dot5;
extern const EmbeddedFile dot10;
extern const EmbeddedFile dot15;
extern const EmbeddedFile square19;
extern const EmbeddedFile white500x705;
extern const EmbeddedFile objectWide29;
extern const EmbeddedFile randomField511x705;
extern const EmbeddedFile white29;

}  // namespace bounce::pictures
