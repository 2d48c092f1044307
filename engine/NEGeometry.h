#pragma once

#include "engine/NEExport.h"
#include "engine/NEVec2.h"

// Distance, overlap and swept-collision queries on points, circles, axis-aligned rectangles
// (given by centre, full width and full height) and line segments. Stateless.

// A line segment with a unit normal; the positive side is where the normal points. The caller
// fills all four fields, with normalDotP0 = normal . p0.
struct NELineSegment
{
    NEVec2 p0;
    NEVec2 p1;
    NEVec2 normal;
    float normalDotP0;
};

// Value returned by the swept tests when there is no contact.
inline constexpr float NE_NO_CONTACT = -1.0f;

// Signed distance from point p to the circle (c, r): negative inside.
NE_API float NECalcDistPointToCircle(const NEVec2* p, const NEVec2* c, float r);
// Signed distance from point p to the rectangle (c, w, h): outside the distance to its nearest
// point, inside minus the depth to its nearest side.
NE_API float NECalcDistPointToRect(const NEVec2* p, const NEVec2* c, float w, float h);
// Distance from point p to the segment from a to b.
NE_API float NECalcDistPointToLineSeg(const NEVec2* p, const NEVec2* a, const NEVec2* b);
// Signed distance from point p to the convex polygon of count vertices (either winding):
// negative inside. An empty polygon gives -1.
NE_API float NECalcDistPointToConvexPoly(const NEVec2* p, const NEVec2* vertices, unsigned count);
// Gap between two circles: negative when they overlap.
NE_API float NECalcDistCircleToCircle(const NEVec2* c1, float r1, const NEVec2* c2, float r2);
// Gap between the circle (c, r) and the rectangle (rc, w, h): negative when they overlap.
NE_API float NECalcDistCircleToRect(const NEVec2* c, float r, const NEVec2* rc, float w, float h);
// Penetration of two rectangles along the axis of smaller overlap (negative), or 0 when they do
// not overlap. When they overlap and normal is not null, it receives the push direction from
// the second rectangle toward the first.
NE_API float NECalcDistRectToRect(const NEVec2* c1, float w1, float h1, const NEVec2* c2, float w2,
                                  float h2, NEVec2* normal);

// 1 when point p lies in the circle (c, r), boundary included.
NE_API int NETestPointToCircle(const NEVec2* p, const NEVec2* c, float r);
// 1 when point p lies in the rectangle (c, w, h), edges included.
NE_API int NETestPointToRect(const NEVec2* p, const NEVec2* c, float w, float h);
// 1 when two circles overlap or touch.
NE_API int NETestCircleToCircle(const NEVec2* c1, float r1, const NEVec2* c2, float r2);
// 1 when the circle (c, r) overlaps the rectangle (rc, w, h); merely touching does not count.
NE_API int NETestCircleToRect(const NEVec2* c, float r, const NEVec2* rc, float w, float h);
// 1 when two rectangles overlap or touch.
NE_API int NETestRectToRect(const NEVec2* c1, float w1, float h1, const NEVec2* c2, float w2,
                            float h2);
// Signed distance from point p to the line of segment s: positive on the normal's side.
NE_API float NEStaticPointToStaticLineSegment(const NEVec2* p, const NELineSegment* s);

// The swept tests follow a motion from ps (time 0) to pe (time 1) and return the fraction t of
// the motion at first contact, or NE_NO_CONTACT. pi receives the position at time t.

// A moving point against a segment.
NE_API float NEAnimatedPointToStaticLineSegment(const NEVec2* ps, const NEVec2* pe,
                                                const NELineSegment* s, NEVec2* pi);
// A moving circle of radius r against a segment; pi is the centre at contact. t may lie
// outside 0..1 when the motion starts or ends within r of the line.
NE_API float NEAnimatedCircleToStaticLineSegment(const NEVec2* ps, const NEVec2* pe, float r,
                                                 const NELineSegment* s, NEVec2* pi);
// As NEAnimatedPointToStaticLineSegment; when t > 0, reflection receives the motion left after
// the contact, mirrored off the line.
NE_API float NEReflectAnimatedPointOnStaticLineSegment(const NEVec2* ps, const NEVec2* pe,
                                                       const NELineSegment* s, NEVec2* pi,
                                                       NEVec2* reflection);
// As NEAnimatedCircleToStaticLineSegment, with the reflection of the remaining motion.
NE_API float NEReflectAnimatedCircleOnStaticLineSegment(const NEVec2* ps, const NEVec2* pe, float r,
                                                        const NELineSegment* s, NEVec2* pi,
                                                        NEVec2* reflection);
// A moving point against the circle (c, r); a motion of no length never makes contact.
NE_API float NEAnimatedPointToStaticCircle(const NEVec2* ps, const NEVec2* pe, const NEVec2* c,
                                           float r, NEVec2* pi);
// As NEAnimatedPointToStaticCircle; when t > 0, reflection receives the outgoing direction: the
// vector from the contact back to the start, mirrored about the circle's normal there.
NE_API float NEReflectAnimatedPointOnStaticCircle(const NEVec2* ps, const NEVec2* pe,
                                                  const NEVec2* c, float r, NEVec2* pi,
                                                  NEVec2* reflection);
// A moving circle of radius r1 against the circle (c, r2); pi is the moving centre at contact.
NE_API float NEAnimatedCircleToStaticCircle(const NEVec2* ps, const NEVec2* pe, float r1,
                                            const NEVec2* c, float r2, NEVec2* pi);
// As NEAnimatedCircleToStaticCircle, with the reflection of NEReflectAnimatedPointOnStaticCircle.
NE_API float NEReflectAnimatedCircleOnStaticCircle(const NEVec2* ps, const NEVec2* pe, float r1,
                                                   const NEVec2* c, float r2, NEVec2* pi,
                                                   NEVec2* reflection);
