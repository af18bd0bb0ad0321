// Trees and rocks. The vertex colour holds half the light that reaches one, and how far it has faded in.
uniform sampler2D _MainTex;

VARYING vec2 vUv;
flat VARYING vec4 vTint;
flat VARYING vec3 vHaze;

#ifdef VERTEX
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vec4 haze = Haze(aPosition);
    vUv = aUv;
    vTint = vec4(aTint.rgb * (2.0 * haze.a), 1.0) * aTint.a;
    vHaze = haze.rgb;
}
#else
void main() {
    vec4 color = texture(_MainTex, vUv) * vTint;
    oColor = vec4(color.rgb + vHaze * color.a, color.a);
}
#endif
