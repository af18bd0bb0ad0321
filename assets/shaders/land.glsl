// Distant land: its baked picture under haze.
uniform sampler2D _MainTex;
uniform vec4 _Tiling;

VARYING vec2 vUv;
VARYING vec4 vHaze;

#ifdef VERTEX
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vUv = aUv * _Tiling.xy + _Tiling.zw;
    vHaze = Haze(aPosition);
}
#else
void main() { oColor = vec4(texture(_MainTex, vUv, LandSharpening).rgb * vHaze.a + vHaze.rgb, 1.0); }
#endif
