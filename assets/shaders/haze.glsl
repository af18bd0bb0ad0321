// The sky below the horizon: a band that leads from the sky's colour there to the plain haze, which fills the rest.
VARYING vec3 vColor;

#ifdef VERTEX
void main() {
    PlaceAtInfinity(aPosition);
    vColor = aPosition.y < -0.1 ? uHorizon : SkyColor(aPosition);
}
#else
void main() { oColor = vec4(vColor, 1.0); }
#endif
