// The foam round a hull. Its v runs from 0 at the hull to 1 in open water; "_Movement" carries ripples outward once.
uniform float _Movement;  // = 0

VARYING vec2 vUv, vPlace;
VARYING vec4 vHaze;

#ifdef VERTEX
void main() {
    vHaze = Haze(Place(aPosition));
    vUv = aUv;
    vPlace = aPosition.xz;
}
#else
void main() {
    float churn = sin(vPlace.y * 1.3 + 2.0 * sin(vPlace.x * 1.7)) * sin(vPlace.x * 2.3 + 2.0 * sin(vPlace.y * 0.7));
    float ripple = 0.5 + 0.5 * sin((vUv.y * 2.5 - _Movement) * 6.2832 + churn * 1.8);
    float near = 1.0 - vUv.y;
    float cover = min(near * near * (0.45 + 0.7 * ripple + 0.2 * churn), 0.85);
    vec3 white = min(uSkyLight + uSun * 0.6, 1.0);
    oColor = vec4(white * vHaze.a + vHaze.rgb, 1.0) * cover;
}
#endif
