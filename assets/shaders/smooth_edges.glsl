// Finds the direction of an edge from the brightness around each block of four pixels, and blurs along it.
uniform sampler2D _MainTex;
uniform vec2 _Pixel;

const float LeastContrast = 0.035;
const float LongestStep = 1.2;

VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    gl_Position = vec4(aPosition, 1.0);
    vUv = aUv;
}
#else
void main() {
    // Each pixel reads at its outer corner of the block, and the derivatives compare the four readings for free.
    vec2 outward = mod(floor(gl_FragCoord.xy), 2.0) - 0.5;
    float brightness = texture(_MainTex, vUv + outward * _Pixel).g;
    vec2 edge = vec2(dFdy(brightness), -dFdx(brightness));
    vec2 size = abs(edge);

    vec2 along = clamp(edge / (min(size.x, size.y) + 0.02) * 0.35, -LongestStep, LongestStep) * _Pixel;
    along *= smoothstep(LeastContrast, 3.0 * LeastContrast, max(size.x, size.y));
    oColor = (texture(_MainTex, vUv + along) + texture(_MainTex, vUv - along)) * 0.5;
}
#endif
