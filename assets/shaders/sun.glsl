// The sun and its halo, added to the sky.
const float Width = 0.56;

VARYING vec2 vFromCenter;

#ifdef VERTEX
void main() {
    vec3 right = normalize(vec3(uToSun.z + 0.0001, 0.0, -uToSun.x));
    PlaceAtInfinity(uToSun + (right * aPosition.x + cross(uToSun, right) * aPosition.y) * Width);
    vFromCenter = aPosition.xy * 2.0;
}
#else
void main() {
    float off = dot(vFromCenter, vFromCenter), rim = max(1.0 - off, 0.0);
    oColor = vec4(uSun * (0.7 * rim * rim / (1.0 + off * 12.0) + clamp(2.2 - off * 220.0, 0.0, 1.0)), 0.0);
}
#endif
