// Paint under sun, sky and lamps. The vertex colour and the texture multiply "_Color".
uniform sampler2D _MainTex;
uniform vec4 _Color;     // = 1 1 1 1
uniform vec4 _Emission;  // = 0 0 0 0
uniform float _Gloss;    // = 0.4
uniform float _Mirror;   // = 0.04

VARYING vec3 vNormal, vToEye, vLight;
VARYING vec2 vUv;
VARYING vec4 vTint, vHaze;

#ifdef VERTEX
void main() {
    vec3 position = Place(aPosition);
    vNormal = WorldNormal();
    vToEye = normalize(uEye - position);
    vLight = SoftLight(position, vNormal);
    vUv = aUv;
    vTint = aTint * _Color;
    vHaze = Haze(position);
}
#else
void main() {
    vec4 paint = texture(_MainTex, vUv) * vTint;
    vec3 color = Shade(paint.rgb, normalize(vNormal), normalize(vToEye), vLight, _Gloss, _Mirror) + _Emission.rgb;
    oColor = vec4((color * vHaze.a + vHaze.rgb) * vTint.a, paint.a);
}
#endif
