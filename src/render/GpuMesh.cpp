/*
 * Copies a MeshGeometry into static vertex and index buffers and records their layout in a vertex
 * array, so a draw binds one object. Ownership of the three GL names moves with the object, and
 * PointInstanceAttributes adds the per-instance data to whichever vertex array is bound.
 */
#include "render/GpuMesh.h"

#include <cstddef>
#include <utility>

namespace render {

GpuMesh::GpuMesh(const MeshGeometry& geometry)
    : indexCount_(static_cast<GLsizei>(geometry.indices.size())) {
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &vertices_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(geometry.vertices.size() * sizeof(MeshVertex)),
               geometry.vertices.data(), GL_STATIC_DRAW);
  glGenBuffers(1, &indices_);
  // The vertex array itself stores this binding, so it must be made while vertexArray_ is bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(geometry.indices.size() * sizeof(uint16_t)),
               geometry.indices.data(), GL_STATIC_DRAW);
  const auto attribute = [](GLuint location, int size, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offset));
  };
  attribute(0, 3, offsetof(MeshVertex, position));
  attribute(1, 3, offsetof(MeshVertex, normal));
  attribute(2, 2, offsetof(MeshVertex, uv));
  attribute(3, 3, offsetof(MeshVertex, corner));
  // Unbound last, so that a later index buffer bind elsewhere cannot replace the one recorded
  // here.
  glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
  Release();
}

GpuMesh::GpuMesh(GpuMesh&& other) noexcept
    : vertexArray_(std::exchange(other.vertexArray_, 0)),
      vertices_(std::exchange(other.vertices_, 0)),
      indices_(std::exchange(other.indices_, 0)),
      indexCount_(std::exchange(other.indexCount_, 0)) {}

GpuMesh& GpuMesh::operator=(GpuMesh&& other) noexcept {
  if (this != &other) {
    Release();
    vertexArray_ = std::exchange(other.vertexArray_, 0);
    vertices_ = std::exchange(other.vertices_, 0);
    indices_ = std::exchange(other.indices_, 0);
    indexCount_ = std::exchange(other.indexCount_, 0);
  }
  return *this;
}

// Zeroes the names so a second call deletes nothing. It leaves indexCount_ alone, which the move
// assignment then overwrites.
void GpuMesh::Release() {
  if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
  if (vertices_) glDeleteBuffers(1, &vertices_);
  if (indices_) glDeleteBuffers(1, &indices_);
  vertexArray_ = vertices_ = indices_ = 0;
}

// Bind the mesh first: the pointers are stored in the current vertex array and stay there until
// set again.
void PointInstanceAttributes(GLuint buffer, GLuint first, int count, GLsizei stride,
                             size_t offset) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  for (int i = 0; i < count; ++i) {
    const GLuint location = first + static_cast<GLuint>(i);
    glEnableVertexAttribArray(location);
    // With first 4 and offset 0, i = 2 sets location 6 to read from byte 32 of each stride.
    glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset + sizeof(float) * 4 * i));
    glVertexAttribDivisor(location, 1);
  }
}

}  // namespace render
