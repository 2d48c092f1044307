/*
 * Measures signed distances, tests overlaps and sweeps moving points and circles against static
 * segments and circles in 2D. The functions share no state: results come back as return values and
 * through the caller's output pointers. A sweep returns the fraction t of the motion from ps to pe
 * at which contact happens and puts the mover's position at that moment in pi, or returns
 * NE_NO_CONTACT. Circle sweeps reduce to point sweeps, by offsetting the line or by adding the two
 * radii. The reflecting versions run the plain sweep first and write reflection only when t is
 * above zero.
 */
#include "engine/NEGeometry.h"

#include "engine/NEMath.h"

#include <cmath>

namespace
{
// Square root taken in double precision and rounded back to float.
float PreciseSqrt(float value)
{
    return static_cast<float>(std::sqrt(double(value)));
}

// True when pi lies between the perpendiculars through the segment's end points.
bool WithinSegmentExtent(const NELineSegment* s, const NEVec2* pi)
{
    // Both dot products accept zero, so a contact exactly at an end point counts. For a swept
    // circle, pi is the centre at contact, so the segment's ends are not rounded by the radius.
    NEVec2 along;
    NEVec2 fromP0;
    NEVec2 back;
    NEVec2 fromP1;
    NEVec2Sub(&along, &s->p1, &s->p0);
    NEVec2Sub(&fromP0, pi, &s->p0);
    NEVec2Sub(&back, &s->p0, &s->p1);
    NEVec2Sub(&fromP1, pi, &s->p1);
    return NEVec2DotProduct(&along, &fromP0) >= 0.0f && NEVec2DotProduct(&back, &fromP1) >= 0.0f;
}

// pi = ps + (pe - ps) * t.
void PositionAt(NEVec2* pi, const NEVec2* ps, const NEVec2* pe, float t)
{
    NEVec2 motion;
    NEVec2Sub(&motion, pe, ps);
    NEVec2ScaleAdd(pi, &motion, ps, t);
}

// reflection = m - 2 (m . n) n for the motion m = pe - pi left after contact.
void ReflectOffLine(NEVec2* reflection, const NEVec2* pe, const NEVec2* pi, const NEVec2* normal)
{
    NEVec2 remaining;
    NEVec2Sub(&remaining, pe, pi);
    const float along = NEVec2DotProduct(&remaining, normal);
    // The scaled subtraction yields 2(m . n)n - m, hence the negation after it. With m = (2, -2)
    // and n = (0, 1), along is -2, the subtraction gives (-2, -2) and the result is (2, 2).
    NEVec2ScaleSub(reflection, normal, &remaining, 2.0f * along);
    NEVec2Neg(reflection, reflection);
}

// Segment-crossing time for a point (offset 0) or a circle's contact offset from the line.
float SweepAgainstLine(const NEVec2* ps, const NEVec2* pe, float offset, const NELineSegment* s,
                       NEVec2* pi)
{
    NEVec2 motion;
    NEVec2Sub(&motion, pe, ps);
    // Speed across the line per unit of t. Near zero the motion runs along the line or hardly
    // moves, and the division below would blow up.
    const float h = NEVec2DotProduct(&s->normal, &motion);
    if (std::fabs(h) < NE_EPSILON)
    {
        return NE_NO_CONTACT;
    }
    // Solves n . (ps + t * motion) = n . p0 + offset for t. For a line at height 0 with normal (0,
    // 1), a circle of radius 2 going from height 10 to -10 gets t = (0 - 10 + 2) / -20 = 0.4, with
    // its centre at height 2.
    const float t =
        (NEVec2DotProduct(&s->normal, &s->p0) - NEVec2DotProduct(&s->normal, ps) + offset) / h;
    NEVec2 contact;
    PositionAt(&contact, ps, pe, t);
    // The line is endless, so the contact must also fall within the segment; pi is left untouched
    // otherwise.
    if (!WithinSegmentExtent(s, &contact))
    {
        return NE_NO_CONTACT;
    }
    *pi = contact;
    return t;
}

// Which side of the edge from a to b the point p lies on: positive to the left in a y-up frame.
float EdgeCross(const NEVec2* a, const NEVec2* b, const NEVec2* p)
{
    NEVec2 edge;
    NEVec2 toPoint;
    NEVec2Sub(&edge, b, a);
    NEVec2Sub(&toPoint, p, a);
    return NEVec2CrossProductMag(&edge, &toPoint);
}
} // namespace

float NECalcDistPointToCircle(const NEVec2* p, const NEVec2* c, float r)
{
    return NEVec2Distance(p, c) - r;
}

float NECalcDistPointToRect(const NEVec2* p, const NEVec2* c, float w, float h)
{
    const float halfW = w * 0.5f;
    const float halfH = h * 0.5f;
    const float dx = std::fabs(p->x - c->x);
    const float dy = std::fabs(p->y - c->y);
    // Outside, an axis on which the point is within the box adds nothing, so the result is the
    // distance to a side or a corner. In a 4 by 4 box, offsets 5 and 6 leave 3 and 4 over, giving
    // 5.
    if (dx > halfW || dy > halfH)
    {
        const float outX = NEMax(dx - halfW, 0.0f);
        const float outY = NEMax(dy - halfH, 0.0f);
        return PreciseSqrt(outX * outX + outY * outY);
    }
    // Inside, the result is minus the distance to the nearest side, and 0 on the border.
    return -NEMin(halfW - dx, halfH - dy);
}

float NECalcDistPointToLineSeg(const NEVec2* p, const NEVec2* a, const NEVec2* b)
{
    NEVec2 segment;
    NEVec2 fromA;
    NEVec2Sub(&segment, b, a);
    NEVec2Sub(&fromA, p, a);
    const float length = NEVec2Length(&segment);
    // A segment this short is treated as the point a, which also avoids dividing by zero below.
    if (length < NE_EPSILON)
    {
        return NEVec2Length(&fromA);
    }
    // Distance along the segment from a to the foot of the perpendicular; outside 0..length the
    // nearest point is an end. For a = (0, 0), b = (10, 0) and p = (3, 4), s is 3 and the result
    // is the root of 25 - 9, which is 4.
    const float s = NEVec2DotProduct(&fromA, &segment) / length;
    if (s <= 0.0f)
    {
        return NEVec2Length(&fromA);
    }
    if (s >= length)
    {
        return NEVec2Distance(p, b);
    }
    const float radicand = NEVec2SquareLength(&fromA) - s * s;
    // Rounding can push the radicand just below zero when p lies on the segment, and its root
    // would be NaN.
    return radicand <= 0.0f ? 0.0f : PreciseSqrt(radicand);
}

float NECalcDistPointToConvexPoly(const NEVec2* p, const NEVec2* vertices, unsigned count)
{
    if (count == 0)
    {
        return -1.0f;
    }
    if (count == 1)
    {
        return NEVec2Distance(p, &vertices[0]);
    }
    float nearest = NECalcDistPointToLineSeg(p, &vertices[count - 1], &vertices[0]);
    bool anyLeft = false;
    bool anyRight = false;
    for (unsigned i = 0; i < count; ++i)
    {
        const NEVec2* a = &vertices[i];
        const NEVec2* b = &vertices[(i + 1) % count];
        nearest = NEMin(nearest, NECalcDistPointToLineSeg(p, a, b));
        // A point on an edge's line gives 0 and sets neither flag. Because only a mix of sides
        // rules out the inside, the vertices may run in either direction.
        const float side = EdgeCross(a, b, p);
        anyLeft = anyLeft || side > 0.0f;
        anyRight = anyRight || side < 0.0f;
    }
    // Inside a convex polygon the point is on the same side of every edge.
    const bool inside = count > 2 && !(anyLeft && anyRight);
    return inside ? -nearest : nearest;
}

float NECalcDistCircleToCircle(const NEVec2* c1, float r1, const NEVec2* c2, float r2)
{
    return NEVec2Distance(c1, c2) - r1 - r2;
}

float NECalcDistCircleToRect(const NEVec2* c, float r, const NEVec2* rc, float w, float h)
{
    return NECalcDistPointToRect(c, rc, w, h) - r;
}

// Returns 0 when the boxes are apart or just touch, leaving normal unwritten; otherwise returns
// the overlap as a negative number.
float NECalcDistRectToRect(const NEVec2* c1, float w1, float h1, const NEVec2* c2, float w2,
                           float h2, NEVec2* normal)
{
    const float dx = c2->x - c1->x;
    if (std::fabs(dx) >= (w1 + w2) * 0.5f)
    {
        return 0.0f;
    }
    const float dy = c2->y - c1->y;
    if (std::fabs(dy) >= (h1 + h2) * 0.5f)
    {
        return 0.0f;
    }
    float depth = std::fabs(dx) - w1 * 0.5f - w2 * 0.5f;
    NEVec2 push = {dx >= 0.0f ? -1.0f : 1.0f, 0.0f};
    const float py = std::fabs(dy) - h1 * 0.5f - h2 * 0.5f;
    // Both values are negative, so the larger is the shallower overlap; a tie keeps the x axis.
    // Two 4 by 4 boxes offset by (3, 1) give -1 and -3, so the result is -1 with normal (-1, 0),
    // which pushes the first box away from the second.
    if (py > depth)
    {
        depth = py;
        push = {0.0f, dy >= 0.0f ? -1.0f : 1.0f};
    }
    if (normal != nullptr)
    {
        *normal = push;
    }
    return depth;
}

int NETestPointToCircle(const NEVec2* p, const NEVec2* c, float r)
{
    return r >= NEVec2Distance(p, c) ? 1 : 0;
}

int NETestPointToRect(const NEVec2* p, const NEVec2* c, float w, float h)
{
    return (std::fabs(p->x - c->x) <= w * 0.5f && std::fabs(p->y - c->y) <= h * 0.5f) ? 1 : 0;
}

int NETestCircleToCircle(const NEVec2* c1, float r1, const NEVec2* c2, float r2)
{
    return r1 + r2 >= NEVec2Distance(c1, c2) ? 1 : 0;
}

// The comparison is strict, so a circle that only touches the box from outside does not count,
// unlike the other overlap tests here, where touching does.
int NETestCircleToRect(const NEVec2* c, float r, const NEVec2* rc, float w, float h)
{
    // Inside, the distance is negative, so any positive radius overlaps.
    return r > NECalcDistPointToRect(c, rc, w, h) ? 1 : 0;
}

int NETestRectToRect(const NEVec2* c1, float w1, float h1, const NEVec2* c2, float w2, float h2)
{
    return (std::fabs(c2->x - c1->x) <= (w1 + w2) * 0.5f &&
            std::fabs(c2->y - c1->y) <= (h1 + h2) * 0.5f)
               ? 1
               : 0;
}

// This is a true distance only when the normal has unit length. normalDotP0 must be kept equal to
// normal . p0: the early rejections use the stored value, while the sweep recomputes it from p0.
float NEStaticPointToStaticLineSegment(const NEVec2* p, const NELineSegment* s)
{
    return NEVec2DotProduct(&s->normal, p) - s->normalDotP0;
}

float NEAnimatedPointToStaticLineSegment(const NEVec2* ps, const NEVec2* pe, const NELineSegment* s,
                                         NEVec2* pi)
{
    const float a = NEVec2DotProduct(&s->normal, ps);
    const float b = NEVec2DotProduct(&s->normal, pe);
    // Both ends strictly on one side: no crossing. An end on the line still counts.
    if ((s->normalDotP0 > a && s->normalDotP0 > b) || (s->normalDotP0 < a && s->normalDotP0 < b))
    {
        return NE_NO_CONTACT;
    }
    return SweepAgainstLine(ps, pe, 0.0f, s, pi);
}

// A circle that already overlaps the line and moves deeper gets a negative t. With radius 2, going
// from height 1 to -5 gives (0 - 1 + 2) / -6, about -0.17.
float NEAnimatedCircleToStaticLineSegment(const NEVec2* ps, const NEVec2* pe, float r,
                                          const NELineSegment* s, NEVec2* pi)
{
    const float ds = NEStaticPointToStaticLineSegment(ps, s);
    const float de = NEStaticPointToStaticLineSegment(pe, s);
    if ((ds < -r && de < -r) || (ds > r && de > r))
    {
        return NE_NO_CONTACT;
    }
    // The circle touches the line from the side where it starts.
    const float offset = ds < 0.0f ? -r : r;
    return SweepAgainstLine(ps, pe, offset, s, pi);
}

float NEReflectAnimatedPointOnStaticLineSegment(const NEVec2* ps, const NEVec2* pe,
                                                const NELineSegment* s, NEVec2* pi,
                                                NEVec2* reflection)
{
    const float t = NEAnimatedPointToStaticLineSegment(ps, pe, s, pi);
    // A start exactly on the line gives t = 0, so pi is set but reflection is not; the caller must
    // check t before reading it.
    if (t > 0.0f)
    {
        ReflectOffLine(reflection, pe, pi, &s->normal);
    }
    return t;
}

float NEReflectAnimatedCircleOnStaticLineSegment(const NEVec2* ps, const NEVec2* pe, float r,
                                                 const NELineSegment* s, NEVec2* pi,
                                                 NEVec2* reflection)
{
    const float t = NEAnimatedCircleToStaticLineSegment(ps, pe, r, s, pi);
    if (t > 0.0f)
    {
        ReflectOffLine(reflection, pe, pi, &s->normal);
    }
    return t;
}

float NEAnimatedPointToStaticCircle(const NEVec2* ps, const NEVec2* pe, const NEVec2* c, float r,
                                    NEVec2* pi)
{
    NEVec2 motion;
    NEVec2Sub(&motion, pe, ps);
    const float length = NEVec2Length(&motion);
    if (length < NE_EPSILON)
    {
        return NE_NO_CONTACT;
    }
    NEVec2 direction;
    NEVec2 toCentre;
    NEVec2Scale(&direction, &motion, 1.0f / length);
    NEVec2Sub(&toCentre, c, ps);
    // m is the distance along the motion to the point nearest the centre, so n2 - m * m is the
    // squared distance by which the line of motion misses the centre.
    const float m = NEVec2DotProduct(&direction, &toCentre);
    const float n2 = NEVec2SquareLength(&toCentre);
    const float r2 = r * r;
    // Starting inside and moving away from the centre, or a line of motion that misses.
    if ((m < 0.0f && n2 < r2) || n2 - m * m > r2)
    {
        return NE_NO_CONTACT;
    }
    // Steps back from the nearest point by half the chord to reach the entry point. Moving from
    // (0, 0) to (10, 0) towards a circle of radius 2 at (6, 0) gives (6 - 2) / 10 = 0.4. A circle
    // wholly behind the start gives a negative t, which the check below lets through, so callers
    // must test for t above 0.
    const float t = (m - PreciseSqrt(r2 - (n2 - m * m))) / length;
    // pi is written before the end-of-motion check, so it can change even when NE_NO_CONTACT is
    // returned.
    NEVec2ScaleAdd(pi, &motion, ps, t);
    NEVec2 backToStart;
    NEVec2 entryFromEnd;
    NEVec2Sub(&backToStart, ps, pe);
    NEVec2Sub(&entryFromEnd, pi, pe);
    // An entry point beyond the end of the motion is no contact.
    if (NEVec2DotProduct(&backToStart, &entryFromEnd) < 0.0f)
    {
        return NE_NO_CONTACT;
    }
    return t;
}

float NEReflectAnimatedPointOnStaticCircle(const NEVec2* ps, const NEVec2* pe, const NEVec2* c,
                                           float r, NEVec2* pi, NEVec2* reflection)
{
    const float t = NEAnimatedPointToStaticCircle(ps, pe, c, r, pi);
    if (t <= 0.0f)
    {
        return t;
    }
    NEVec2 incoming;
    // Points from the contact back to the start, so the mirrored result has the length already
    // travelled, whereas the line versions return the length of motion left over.
    NEVec2Sub(&incoming, ps, pi);
    NEVec2 normal;
    NEVec2Sub(&normal, pi, c);
    // A circle of no radius has no normal at the contact: the point bounces straight back.
    const float normalLength = NEVec2Length(&normal);
    const NEVec2* axis = normalLength < NE_EPSILON ? &incoming : &normal;
    NEVec2Normalize(&normal, axis);
    const float along = NEVec2DotProduct(&incoming, &normal);
    NEVec2ScaleSub(reflection, &normal, &incoming, 2.0f * along);
    return t;
}

// Growing the static circle by the moving radius turns the mover into a point, so pi is the moving
// circle's centre at contact, not the spot where the rims meet.
float NEAnimatedCircleToStaticCircle(const NEVec2* ps, const NEVec2* pe, float r1, const NEVec2* c,
                                     float r2, NEVec2* pi)
{
    return NEAnimatedPointToStaticCircle(ps, pe, c, r1 + r2, pi);
}

float NEReflectAnimatedCircleOnStaticCircle(const NEVec2* ps, const NEVec2* pe, float r1,
                                            const NEVec2* c, float r2, NEVec2* pi,
                                            NEVec2* reflection)
{
    return NEReflectAnimatedPointOnStaticCircle(ps, pe, c, r1 + r2, pi, reflection);
}
