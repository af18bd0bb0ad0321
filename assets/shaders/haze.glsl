// The sky below the horizon, at the far plane.
VARYING vec3 vColor;

#ifdef VERTEX
void main() {
    PlaceAtInfinity(aPosition);
    vColor = SkyColor(aPosition);
}
#else
void main() { oColor = vec4(vColor, 1.0); }
#endif
