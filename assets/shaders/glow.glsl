// A volume of light, such as a flame or a lamp's cone, for additive blending. It thins out toward its outline.
uniform sampler2D _MainTex;
uniform vec4 _TintColor;     // = 1 1 1 1
uniform float _MMultiplier;  // = 1
uniform float _Scroll2X;     // = 0
uniform float _Softness;     // = 1

// "_Scroll2X" counts hundredths of the texture's width each second.
const float ScrollUnit = 0.01;

VARYING vec2 vUv;
VARYING vec3 vLight;
VARYING float vFacing;

#ifdef VERTEX
void main() {
    vec3 position = Place(aPosition);
    vec4 tint = aTint * max(_TintColor, 0.0);
    vUv = aUv + vec2(fract(uTime * _Scroll2X * ScrollUnit), 0.0);
    vLight = tint.rgb * (tint.a * _MMultiplier * Haze(position).a);
    vFacing = dot(WorldNormal(), normalize(uEye - position));
}
#else
void main() { oColor = vec4(texture(_MainTex, vUv).rgb * vLight * mix(1.0, vFacing * vFacing, _Softness), 0.0); }
#endif
