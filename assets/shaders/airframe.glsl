// The paint of aircraft and surface units. The texture's alpha, from 0.5 to 1, is its gloss, and glass has all of it.
// A vertex with no alpha is inside an engine and glows.
uniform sampler2D _MainTex;
uniform vec4 _Color;         // = 1 1 1 1
uniform float _MMultiplier;  // = 2
// How much of what is behind it glass shows, in a blended material.
uniform float _Clear;  // = 0
// The light of a gun's flash on the skin around its port: the port in model space and the reach, and how bright.
uniform vec4 _GunPort;     // = 0 0 0 1
uniform float _FlashDns;  // = 0

VARYING vec3 vNormal, vToEye, vLight, vFromPort;
VARYING vec2 vUv;
VARYING vec4 vHaze;
VARYING float vGlow;

#ifdef VERTEX
// A soft light from the eye, so that the paint reads on the side away from the sun.
const float Fill = 0.36;

void main() {
    vec3 position = Place(aPosition);
    vNormal = WorldNormal();
    vToEye = normalize(uEye - position);
    float shaded = 1.0 - 0.7 * max(dot(vNormal, uToSun), 0.0);
    vLight = SoftLight(position, vNormal) + Fill * max(dot(vNormal, vToEye), 0.0) * shaded;
    vUv = aUv;
    vHaze = Haze(position);
    vGlow = (1.0 - aTint.a) * (_MMultiplier * 0.7 + 0.05);
    vFromPort = (aPosition - _GunPort.xyz) / _GunPort.w;
}
#else
// Panel lines fade too soon at the mipmap that the slant of a wing asks for.
const float Sharpening = -0.7;
// A sheen from just above the eye. It draws the curves of glass and paint, and lifts camouflage off the land.
const vec3 Sheen = vec3(0.8, 0.9, 1.0);
const vec3 FlashLight = vec3(1.0, 0.62, 0.28);

void main() {
    vec4 texel = texture(_MainTex, vUv, Sharpening);
    vec3 paint = texel.rgb / texel.a * _Color.rgb;
    float gloss = (texel.a * 2.0 - 1.0) * _Color.g;
    float glass = smoothstep(0.75, 0.95, gloss);
    vec3 normal = normalize(vNormal), toEye = normalize(vToEye);
    float cover = 1.0 - _Clear * glass * clamp(dot(normal, toEye) * 1.6, 0.0, 1.0);
    vec3 lit = Shade(paint * cover, normal, toEye, vLight, gloss, gloss * 0.08 + glass * 0.14);
    float sheen = max(dot(normal, normalize(toEye + vec3(0.0, 1.1, 0.0))), 0.0);
    sheen *= sheen;
    sheen *= sheen;
    lit += Sheen * mix(sheen * gloss * 0.3, smoothstep(0.72, 0.95, sheen) * 0.42 + sheen * 0.08, glass);
    if (_FlashDns > 0.0) {
        float near = max(1.0 - length(vFromPort), 0.0);
        lit += (paint * 2.2 + 0.12) * FlashLight * (_FlashDns * near * near);
    }
    vec3 color = vGlow > 0.0 ? paint * vGlow : lit;
    oColor = vec4(color * vHaze.a + vHaze.rgb * cover, cover);
}
#endif
