#pragma once

#include "art/models/Mesh.h"

namespace harbour::render {

// `mesh` with its corners shared between faces, for drawing with flat shading, where each
// triangle takes the normal and colour of its last corner. Every triangle keeps its corners'
// places and its winding, turned so that its last corner is one that carries its own face's
// normal and colour; corners elsewhere only give a place and may belong to any face there. A
// box's twenty corners become eleven, so the vertex stage runs about half as often.
art::Mesh ShareCorners(const art::Mesh& mesh);

}  // namespace harbour::render
