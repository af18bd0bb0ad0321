// Particles, billboards and trails. Their corners are in the world and their colours premultiplied.
uniform sampler2D _MainTex;

VARYING vec2 vUv;
VARYING vec4 vTint;

#ifdef VERTEX
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vUv = aUv;
    // Fading into what is behind stands in for the haze, since that is hazy too.
    vTint = aTint * min(Haze(aPosition).a * 1.25, 1.0);
}
#else
void main() { oColor = texture(_MainTex, vUv) * vTint; }
#endif
