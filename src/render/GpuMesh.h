#pragma once

#include "render/Gl.h"
#include "render/MeshGeometry.h"

namespace render {

// A unit shape on the GPU: its vertex array with the static vertex attributes 0 to 3 bound.
// Instance attributes are pointed at the instance buffer for each draw.
class GpuMesh {
 public:
  GpuMesh() = default;
  explicit GpuMesh(const MeshGeometry& geometry);
  ~GpuMesh();
  GpuMesh(const GpuMesh&) = delete;
  GpuMesh& operator=(const GpuMesh&) = delete;
  GpuMesh(GpuMesh&& other) noexcept;
  GpuMesh& operator=(GpuMesh&& other) noexcept;

  void Bind() const { glBindVertexArray(vertexArray_); }
  GLsizei IndexCount() const { return indexCount_; }

 private:
  void Release();

  GLuint vertexArray_ = 0;
  GLuint vertices_ = 0;
  GLuint indices_ = 0;
  GLsizei indexCount_ = 0;
};

// Points float vertex attributes [first, first + count) at consecutive vec4s of an instance
// buffer, advancing once per instance.
void PointInstanceAttributes(GLuint buffer, GLuint first, int count, GLsizei stride, size_t offset);

}  // namespace render
